// The part for an object with one outgoing dispatch interface: its connection point and the sinks on it.
#pragma once

#include "platform/com/object.h"

#include <windows.h>

#include <ocidl.h>

#include <initializer_list>
#include <vector>

namespace com {

// It lives and counts with its container, but has an identity of its own.
class ConnectionPoint final : public IConnectionPoint {
public:
    ConnectionPoint(IConnectionPointContainer& container, REFIID events)
        : container_(container), events_(events)
    {
    }

    // Calls the sinks in the order they connected, with the arguments in their declared order. A sink that
    // is disconnected meanwhile is passed over.
    void Fire(DISPID event, std::initializer_list<long> arguments) const;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return container_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return container_.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* iid) override { return Return(iid, events_); }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

    HRESULT Find(REFIID events, IConnectionPoint** point);
    HRESULT Enumerate(IEnumConnectionPoints** points);

private:
    struct Connection {
        Ptr<IDispatch> Sink;
        DWORD Cookie;

        CONNECTDATA HandOut() const { return {Ptr(Sink).release(), Cookie}; }
    };

    IConnectionPointContainer& container_;
    IID events_;
    std::vector<Connection> connections_;
    DWORD lastCookie_ = 0;
};

template <typename Events>
class EventSource : public Serves<IConnectionPointContainer> {
public:
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) final
    {
        return point_.Enumerate(points);
    }
    STDMETHODIMP FindConnectionPoint(REFIID events, IConnectionPoint** point) final
    {
        return point_.Find(events, point);
    }

protected:
    // The caller keeps the object alive: a sink may drop the host's last reference.
    void Fire(DISPID event, std::initializer_list<long> arguments) const { point_.Fire(event, arguments); }

private:
    ConnectionPoint point_{*this, __uuidof(Events)};
};

} // namespace com
