// An owned reference to a COM object.
#pragma once

#include <windows.h>

#include <objbase.h>

#include <utility>

namespace com {

template <typename Interface>
class Ptr {
public:
    Ptr() = default;
    // Adds a reference of its own.
    explicit Ptr(Interface* object) : object_(object)
    {
        if (object_) object_->AddRef();
    }
    Ptr(const Ptr& other) : Ptr(other.object_) {}
    Ptr(Ptr&& other) noexcept : object_(other.release()) {}
    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ptr() { reset(); }

    Interface* get() const { return object_; }
    Interface* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    [[nodiscard]] Interface* release() { return std::exchange(object_, nullptr); }

    void reset()
    {
        if (Interface* object = release()) object->Release();
    }

    // For an out parameter, whose reference it takes over.
    Interface** put()
    {
        reset();
        return &object_;
    }

    // Empty when the object has no such interface.
    template <typename Other>
    Ptr<Other> As() const
    {
        Ptr<Other> other;
        if (object_) object_->QueryInterface(__uuidof(Other), reinterpret_cast<void**>(other.put()));
        return other;
    }

private:
    Interface* object_ = nullptr;
};

// Creates an in-process object; empty when that fails.
template <typename Interface>
Ptr<Interface> CreateInstance(REFCLSID classId)
{
    Ptr<Interface> object;
    CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, __uuidof(Interface),
                     reinterpret_cast<void**>(object.put()));
    return object;
}

} // namespace com
