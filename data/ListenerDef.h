#pragma once

#include "data/ObjectBase.h"

#include <memory>
#include <type_traits>

// A change handler: a member routine bound to an object, called with the sender of the change.
// The sender is a TObject so that a handler can find out what kind of object sent it.
// Routine is the routine's identity, apart from the object it is bound to: removing a handler
// removes every registration of the same routine, whatever object it was bound to.
struct TNotifyEvent {
    using TInvoke = void (*)(void* Object, TObject* Sender);

    void* Object = nullptr;
    const void* Routine = nullptr;
    TInvoke Invoke = nullptr;
};

namespace ListenerDetail {

template <typename TClass> TClass* TargetOf(void (TClass::*)(TObject* Sender));

// The class whose member routine Method is.
template <auto Method> using TTargetOf = std::remove_pointer_t<decltype(TargetOf(Method))>;

// One distinct address per routine. A variable, not the invoking function: a linker that folds
// identical functions never merges two variables.
template <auto Method> inline const char RoutineKey = 0;

template <auto Method> void InvokeMethod(void* Object, TObject* Sender) {
    (static_cast<TTargetOf<Method>*>(Object)->*Method)(Sender);
}

} // namespace ListenerDetail

// The handler that calls Object->Method(Sender): MakeNotifyEvent<&TView::ListChanged>(&View).
template <auto Method, typename TClass> TNotifyEvent MakeNotifyEvent(TClass* Object) {
    using TTarget = ListenerDetail::TTargetOf<Method>;
    return TNotifyEvent{static_cast<void*>(static_cast<TTarget*>(Object)),
                        &ListenerDetail::RoutineKey<Method>, &ListenerDetail::InvokeMethod<Method>};
}

class IListenerManager;
using IListenerManagerPtr = std::shared_ptr<IListenerManager>;

// The change handlers of one object, with update bracketing: notifications issued inside a
// BeginUpdate/EndUpdate batch are dropped, and the EndUpdate that closes the outermost batch
// issues the one notification of the batch.
class IListenerManager : public IInterface {
public:
    // Appends Handler; a handler registered twice runs twice per notification.
    virtual void AddListener(const TNotifyEvent& Handler) = 0;
    // Removes every registration of Handler's routine, whatever object it is bound to.
    virtual void RemoveListener(const TNotifyEvent& Handler) = 0;
    virtual void BeginUpdate() = 0;
    // Closes a batch; the one that brings the update count back to 0 notifies.
    virtual void EndUpdate() = 0;
    // Outside any batch, calls the handlers registered when it starts, in registration order,
    // with the owner as sender. A handler's exception ends the walk and reaches the caller.
    virtual void NotifyListeners() = 0;
};

// A registry for Owner, the sender of every notification; Owner is not owned.
IListenerManagerPtr NewListenerManager(TObject* Owner);
