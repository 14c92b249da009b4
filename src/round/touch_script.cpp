#include "round/touch_script.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/process_state.h"
#include "platform/input/input.h"

namespace wumbly {

void TouchScript::Event::subscribe(OnClickEvent handler) {
  auto next = handlers_ ? std::make_shared<std::vector<OnClickEvent>>(*handlers_)
                        : std::make_shared<std::vector<OnClickEvent>>();
  next->push_back(std::move(handler));
  handlers_ = std::move(next);
}

void TouchScript::Event::unsubscribe(const OnClickEvent& handler) {
  if (!handlers_) return;
  auto it = std::find(handlers_->begin(), handlers_->end(), handler);
  if (it == handlers_->end()) return;
  auto next = std::make_shared<std::vector<OnClickEvent>>(*handlers_);
  next->erase(next->begin() + (it - handlers_->begin()));
  handlers_ = std::move(next);
}

void TouchScript::Event::raise(const SendObject& sendObject) const {
  // Hold our own reference: a handler that changes the subscriptions swaps
  // handlers_ but must not pull the list out from under this loop.
  const auto snapshot = handlers_;
  if (!snapshot) return;
  for (const OnClickEvent& h : *snapshot) h(sendObject);
}

const bool TouchScript::resetsWithProcess_ = addProcessStateReset([] {
  OnTouchBegin.clear();
  OnTouchMove.clear();
  OnTouchEnd.clear();
});

void TouchScript::update() {
  // One list for the whole frame, refilled for each touch.
  SendObject evt;
  if (input().touchCount() == 0) return;
  const std::vector<Touch> touches = input().touches();
  // The count is read again each step; a handler could change the platform's
  // list, and we never read past the copy we took.
  for (std::size_t i = 0; int(i) < input().touchCount() && i < touches.size(); ++i) {
    const Touch& t = touches[i];
    evt.position = t.position;
    evt.fingerId = t.fingerId;
    switch (t.phase) {
      case TouchPhase::Began:
        OnTouchBegin.raise(evt);
        break;
      case TouchPhase::Moved:
        OnTouchMove.raise(evt);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        OnTouchEnd.raise(evt);
        break;
    }
  }
}

}  // namespace wumbly
