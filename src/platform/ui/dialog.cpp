#include "platform/ui/dialog.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/core/scene_paths.h"

namespace wumbly {

void Dialog::back() {
  if (onBack)
    onBack();
  else
    object().setActive(false);
}

Dialog* Dialog::topmost(Engine& engine) {
  // Later in hierarchy order draws later, so on top.
  Dialog* top = nullptr;
  for (SceneObject* o : hierarchyOrder(engine))
    if (auto* d = o->get<Dialog>(); d && d->isActiveAndEnabled()) top = d;
  return top;
}

}  // namespace wumbly
