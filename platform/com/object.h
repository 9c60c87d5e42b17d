// IUnknown for an object put together from parts, with aggregation:
//
//     class Counter : public com::Object<com::Dual<ICounter>, com::ErrorSupport<ICounter>> { ... };
//
// A part derives from the interfaces that it serves and finds them by their id. An object keeps its module
// loaded.
#pragma once

#include "platform/com/answers.h"
#include "platform/com/module.h"
#include "platform/com/ptr.h"

#include <windows.h>

#include <unknwn.h>

#include <atomic>
#include <climits>
#include <utility>

namespace com {

// The part for an interface, which also serves those that it derives from.
template <typename Interface, typename... Bases>
class Serves : public Interface {
protected:
    void* FindInterface(REFIID iid)
    {
        const bool mine = iid == __uuidof(Interface) || ((iid == __uuidof(Bases)) || ...);
        return mine ? static_cast<Interface*>(this) : nullptr;
    }
};

template <typename... Parts>
class Object : private ModuleLock, public Parts... {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) final
    {
        return outer_->QueryInterface(iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() final { return outer_->AddRef(); }
    STDMETHODIMP_(ULONG) Release() final { return outer_->Release(); }

    // The IUnknown that holds this object's own count; an aggregating object keeps this one.
    IUnknown* Inner() { return &inner_; }
    // From now on every interface but the inner IUnknown counts and answers as `outer`.
    void JoinAggregate(IUnknown* outer) { outer_ = outer; }

protected:
    Object() = default;
    virtual ~Object() = default;

private:
    class InnerUnknown final : public IUnknown {
    public:
        explicit InnerUnknown(Object& whole) : whole_(whole) {}

        STDMETHODIMP QueryInterface(REFIID iid, void** object) override
        {
            if (!object) return E_POINTER;
            *object = iid == IID_IUnknown ? this : whole_.FindPart(iid);
            if (!*object) return E_NOINTERFACE;
            static_cast<IUnknown*>(*object)->AddRef();
            return S_OK;
        }

        STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

        STDMETHODIMP_(ULONG) Release() override
        {
            const ULONG left = --references_;
            if (left > 0) return left;
            // What the destructor releases may call back, and must not bring the count to 0 again.
            references_ = LONG_MAX;
            delete &whole_;
            return 0;
        }

    private:
        Object& whole_;
        std::atomic<ULONG> references_ = 0;
    };

    void* FindPart(REFIID iid)
    {
        void* found = nullptr;
        static_cast<void>(((found = Parts::FindInterface(iid)) || ...));
        return found;
    }

    InnerUnknown inner_{*this};
    IUnknown* outer_ = &inner_;
};

template <typename Class, typename... Arguments>
Ptr<Class> Make(Arguments&&... arguments)
{
    return Ptr<Class>(new Class(std::forward<Arguments>(arguments)...));
}

// Makes an object for a caller's out parameter.
template <typename Class, typename Interface, typename... Arguments>
HRESULT ReturnNew(Interface** out, Arguments&&... arguments) noexcept
{
    if (FAILED(Return(out, nullptr))) return E_POINTER;
    return Guarded(kInterfaceAnswers,
                   [&] { return Return(out, Make<Class>(std::forward<Arguments>(arguments)...).release()); });
}

} // namespace com
