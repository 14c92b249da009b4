#pragma once
// Objects and components die at the end of a frame while others may still
// point at them. A Weak<T> notices: it yields null once its target is gone.
#include <memory>

namespace wumbly {

struct LifeToken {
  bool alive = true;
};

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* target, std::shared_ptr<LifeToken> token) : target_(target), token_(std::move(token)) {}
  T* get() const { return token_ && token_->alive ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  void reset() {
    target_ = nullptr;
    token_.reset();
  }

 private:
  T* target_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace wumbly
