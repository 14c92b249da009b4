#pragma once
// Turns the platform's touches into three process-wide events that the
// finger-following games subscribe to while they are active. The dispatcher
// knows nothing about its subscribers.
#include <memory>
#include <variant>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wumbly {

class TouchScript : public ComponentOf<TouchScript> {
 public:
  // The touch event data: element 0 the position in screen pixels (origin
  // lower-left, y up) as a Vec2, element 1 the finger id as an int.
  using SendObject = std::vector<std::variant<Vec2, int>>;

  // A handler bound to a subscriber and one of its methods. Two handlers are
  // equal when both are the same, so a subscriber may unsubscribe with a
  // handler made afresh.
  class OnClickEvent {
   public:
    template <class T>
    OnClickEvent(T* subscriber, void (T::*method)(const SendObject&))
        : subscriber_(subscriber), method_(std::make_shared<Bound<T>>(method)) {}
    void operator()(const SendObject& sendObject) const { method_->call(subscriber_, sendObject); }
    friend bool operator==(const OnClickEvent& a, const OnClickEvent& b) {
      return a.subscriber_ == b.subscriber_ && a.method_->same(*b.method_);
    }

   private:
    struct Method {
      virtual ~Method() = default;
      virtual void call(void* subscriber, const SendObject& evt) const = 0;
      virtual bool same(const Method& other) const = 0;
    };
    template <class T>
    struct Bound : Method {
      explicit Bound(void (T::*m)(const SendObject&)) : method(m) {}
      void (T::*method)(const SendObject&);
      void call(void* subscriber, const SendObject& evt) const override {
        (static_cast<T*>(subscriber)->*method)(evt);
      }
      bool same(const Method& other) const override {
        auto* o = dynamic_cast<const Bound<T>*>(&other);
        return o && o->method == method;
      }
    };
    void* subscriber_;
    std::shared_ptr<const Method> method_;
  };

  // An ordered list of handlers. The list is replaced as a whole on every
  // change, so a dispatch already under way keeps calling the list it began
  // with; a change made by a handler applies from the next dispatch.
  class Event {
   public:
    void subscribe(OnClickEvent handler);
    // Removes the first equal handler; an unknown handler changes nothing.
    void unsubscribe(const OnClickEvent& handler);
    void raise(const SendObject& sendObject) const;
    std::size_t size() const { return handlers_ ? handlers_->size() : 0; }
    void clear() { handlers_.reset(); }

   private:
    std::shared_ptr<const std::vector<OnClickEvent>> handlers_;
  };

  static inline Event OnTouchBegin;  // a finger touched the screen
  static inline Event OnTouchMove;   // a finger moved
  static inline Event OnTouchEnd;    // a finger left, or the platform cancelled it

  // Reading the two elements of the touch event data.
  static Vec2 position(const SendObject& evt) { return std::get<Vec2>(evt.at(0)); }
  static int fingerId(const SendObject& evt) { return std::get<int>(evt.at(1)); }

  // The events outlive scenes and engines; test fixtures start from empty.
  static void resetForTests();

 protected:
  void update() override;
};

}  // namespace wumbly
