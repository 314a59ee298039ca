#pragma once

#include <utility>

// Move-only owner of a raw handle that is released by a free function (FreeLibrary, LocalFree, ...).
template <typename Handle, auto Release>
class UniqueHandle final {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : m_handle(handle) {}
  ~UniqueHandle() { reset(); }

  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, Handle{})) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      reset(std::exchange(other.m_handle, Handle{}));
    }
    return *this;
  }

  [[nodiscard]] Handle get() const { return m_handle; }
  [[nodiscard]] explicit operator bool() const { return m_handle != Handle{}; }

  // Takes the new handle first, then releases the old one, so that a release that calls back in never sees
  // a handle that is on its way out.
  void reset(Handle handle = Handle{}) {
    Handle old = std::exchange(m_handle, handle);
    if (old != Handle{}) {
      Release(old);
    }
  }

 private:
  Handle m_handle{};
};
