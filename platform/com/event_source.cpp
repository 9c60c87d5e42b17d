/*
 * Keeps the sinks that listen to one event interface and calls them when an event fires. Advise
 * stores a sink under a new cookie, Unadvise removes it by that cookie, and Fire goes through the
 * list. Sinks run the host's code, which may connect or disconnect during a call, so Fire works on
 * a copy of the list. Find and Enumerate present this one point on the container's behalf.
 */
#include "platform/com/event_source.h"

#include "platform/com/enumerator.h"

#include <olectl.h>

#include <algorithm>

namespace com {
namespace {

struct ListedPoint {
    Ptr<IConnectionPoint> Point;

    // Copies the pointer for a reference of its own and gives that one away, so the listed point
    // keeps its own.
    IConnectionPoint* HandOut() const { return Ptr(Point).release(); }
};

// Automation passes the last argument first.
std::vector<VARIANTARG> ArgumentArray(std::initializer_list<long> arguments)
{
    std::vector<VARIANTARG> array(arguments.size());
    // Filled from the back, so the arguments 1, 2 are stored as 2, 1.
    auto element = array.rbegin();
    for (const long argument : arguments) {
        element->vt = VT_I4;
        element++->lVal = argument;
    }
    return array;
}

} // namespace

void ConnectionPoint::Fire(DISPID event, std::initializer_list<long> arguments) const
{
    // The copy also keeps each sink referenced while it runs. A sink that connects during the
    // event is not in it and misses this event.
    for (const Connection& connection : std::vector(connections_)) {
        // An earlier sink may have disconnected this one, which must then not be called any more.
        if (std::ranges::count(connections_, connection.Cookie, &Connection::Cookie) == 0) continue;
        // Built anew for each sink, so that a sink which alters its arguments does not affect the
        // next.
        std::vector<VARIANTARG> array = ArgumentArray(arguments);
        DISPPARAMS parameters{.rgvarg = array.data(), .cArgs = array.size()};
        // The result is ignored, so a failing sink does not keep the event from the others.
        connection.Sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr,
                                nullptr, nullptr);
    }
}

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID iid, void** object)
{
    if (FAILED(Return(object, nullptr))) return E_POINTER;
    // The container's interfaces are not served here; they are reached through
    // GetConnectionPointContainer.
    if (iid != IID_IUnknown && iid != IID_IConnectionPoint) return E_NOINTERFACE;
    return Return(object, Ptr<IConnectionPoint>(this).release());
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    return container ? Return(container, Ptr(&container_).release()) : E_POINTER;
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    // The cookie is 0 on every failure that follows.
    if (FAILED(Return(cookie, 0)) || !sink) return E_POINTER;
    Ptr<IDispatch> dispatch;
    // The sink has to answer to the event interface's own identifier; offering plain IDispatch is
    // not enough.
    if (FAILED(sink->QueryInterface(events_, reinterpret_cast<void**>(dispatch.put()))))
        return CONNECT_E_CANNOTCONNECT;
    return Guarded(kInterfaceAnswers, [&] {
        connections_.push_back({dispatch, ++lastCookie_});
        return Return(cookie, lastCookie_);
    });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie)
{
    const auto connection = std::ranges::find(connections_, cookie, &Connection::Cookie);
    if (connection == connections_.end()) return CONNECT_E_NOCONNECTION;
    // Released only when the list is whole again, since that runs the host's code.
    const Ptr<IDispatch> sink = std::move(connection->Sink);
    connections_.erase(connection);
    return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections)
{
    // The enumerator gets a copy of the list, so later connections do not show in it.
    return ReturnNew<Enumerator<IEnumConnections, Connection>>(connections, connections_);
}

HRESULT ConnectionPoint::Find(REFIID events, IConnectionPoint** point)
{
    if (FAILED(Return(point, nullptr))) return E_POINTER;
    return events == events_ ? Return(point, Ptr<IConnectionPoint>(this).release()) : CONNECT_E_NOCONNECTION;
}

HRESULT ConnectionPoint::Enumerate(IEnumConnectionPoints** points)
{
    const std::initializer_list<ListedPoint> only = {{Ptr<IConnectionPoint>(this)}};
    return ReturnNew<Enumerator<IEnumConnectionPoints, ListedPoint>>(points, only);
}

} // namespace com
