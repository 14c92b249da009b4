#pragma once
// Turns the platform's touches into three process-wide events that the
// finger-following games subscribe to while they are active. The dispatcher
// knows nothing about its subscribers.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wumbly {

class TouchScript : public ComponentOf<TouchScript> {
 public:
  // The touch event data: where the finger is, in screen pixels (origin
  // lower-left, y up), and which finger it is (the same id from began to ended).
  struct SendObject {
    Vec2 position;
    int fingerId = 0;
  };

  // A handler bound to a subscriber and one of its methods. Two handlers are
  // equal when both are the same, so a subscriber may unsubscribe with a
  // handler made afresh.
  class OnClickEvent {
   public:
    template <class T>
    OnClickEvent(T* subscriber, void (T::*method)(const SendObject&))
        : binding_(std::make_shared<Bound<T>>(subscriber, method)) {}
    void operator()(const SendObject& sendObject) const { binding_->call(sendObject); }
    friend bool operator==(const OnClickEvent& a, const OnClickEvent& b) {
      return a.binding_->same(*b.binding_);
    }

   private:
    struct Binding {
      virtual ~Binding() = default;
      virtual void call(const SendObject& evt) const = 0;
      virtual bool same(const Binding& other) const = 0;
    };
    template <class T>
    struct Bound : Binding {
      Bound(T* s, void (T::*m)(const SendObject&)) : subscriber(s), method(m) {}
      T* subscriber;
      void (T::*method)(const SendObject&);
      void call(const SendObject& evt) const override { (subscriber->*method)(evt); }
      bool same(const Binding& other) const override {
        auto* o = dynamic_cast<const Bound<T>*>(&other);
        return o && o->subscriber == subscriber && o->method == method;
      }
    };
    std::shared_ptr<const Binding> binding_;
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

  // What every finger-following game does as its object becomes active and
  // inactive: its OnTouchBegin, OnTouchMove and OnTouchEnd, in that order, on
  // the three events.
  template <class T>
  static void subscribeAll(T* subscriber) {
    OnTouchBegin.subscribe({subscriber, &T::OnTouchBegin});
    OnTouchMove.subscribe({subscriber, &T::OnTouchMove});
    OnTouchEnd.subscribe({subscriber, &T::OnTouchEnd});
  }
  template <class T>
  static void unsubscribeAll(T* subscriber) {
    OnTouchBegin.unsubscribe({subscriber, &T::OnTouchBegin});
    OnTouchMove.unsubscribe({subscriber, &T::OnTouchMove});
    OnTouchEnd.unsubscribe({subscriber, &T::OnTouchEnd});
  }

 protected:
  void update() override;

 private:
  // The events outlive scenes and engines; a fresh process starts them empty
  // (see platform/core/process_state.h).
  static const bool resetsWithProcess_;
};

}  // namespace wumbly
