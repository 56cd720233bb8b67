#pragma once
// Intrusive reference counting. A Ref starts with a count of 1 owned by
// whoever made it; RefPtr adopts or shares that ownership. There is no
// autorelease pool: T::create() hands back a RefPtr.
#include <cstddef>
#include <utility>

namespace engine {

class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void retain() { ++refCount_; }
  void release() {
    if (--refCount_ == 0) delete this;
  }
  int getReferenceCount() const { return refCount_; }

 private:
  int refCount_ = 1;
};

template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  // Shares ownership: takes a reference of its own.
  RefPtr(T* p) : p_(p) {
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  template <class U>
  RefPtr(const RefPtr<U>& o) : RefPtr(static_cast<T*>(o.get())) {}
  template <class U>
  RefPtr(RefPtr<U>&& o) noexcept : p_(o.detach()) {}
  ~RefPtr() { reset(); }

  // The old pointee is released last: its release may run anything,
  // which then finds this handle already holding the new one.
  RefPtr& operator=(const RefPtr& o) {
    if (o.p_) o.p_->retain();
    T* old = p_;
    p_ = o.p_;
    if (old) old->release();
    return *this;
  }
  RefPtr& operator=(RefPtr&& o) noexcept {
    if (&o == this) return *this;
    T* old = p_;
    p_ = o.p_;
    o.p_ = nullptr;
    if (old) old->release();
    return *this;
  }

  // Takes over a reference the caller already owns (e.g. a fresh `new`).
  static RefPtr adopt(T* p) {
    RefPtr r;
    r.p_ = p;
    return r;
  }
  // Gives up ownership without releasing.
  T* detach() {
    T* p = p_;
    p_ = nullptr;
    return p;
  }
  void reset() {
    if (p_) {
      T* p = p_;
      p_ = nullptr;
      p->release();
    }
  }

  // Shifts the handles of [first + 1, last) down one place, counts
  // untouched: *first must be empty and *(last - 1) ends empty. A long
  // list (a board's pieces) then closes a gap at the cost of a copy.
  static void shiftDown(RefPtr* first, RefPtr* last) {
    if (first == last) return;
    for (RefPtr* p = first; p + 1 < last; ++p) p->p_ = p[1].p_;
    last[-1].p_ = nullptr;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  operator T*() const { return p_; }

 private:
  T* p_ = nullptr;
};

// Builds a T with a fresh reference and adopts it.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
  return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

// Downcast that keeps ownership shared; null when the kind does not match.
template <class T, class U>
RefPtr<T> dynamicRefCast(const RefPtr<U>& p) {
  return RefPtr<T>(dynamic_cast<T*>(p.get()));
}

}  // namespace engine
