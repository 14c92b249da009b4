#pragma once
// The advertising manager's object, as the start screen holds it: "AdEmpty"
// with the manager and its two dialogs under "CustomCanvas/Panel", both
// hidden. The manager keeps the object across scenes; a start screen built
// again brings a copy that removes itself.
namespace wumbly {

class Engine;
class SceneObject;

SceneObject& addAdvertisingManager(Engine& engine);

}  // namespace wumbly
