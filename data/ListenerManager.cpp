#include "data/ListenerManager.h"

#include <algorithm>
#include <cstddef>
#include <memory>

TListenerManager::TListenerManager(TObject* Owner) : FOwner(Owner) {}

void TListenerManager::AddListener(const TNotifyEvent& Handler) {
    FListeners.push_back(Handler);
}

void TListenerManager::RemoveListener(const TNotifyEvent& Handler) {
    std::erase_if(FListeners, [&Handler](const TNotifyEvent& Registered) {
        return Registered.Routine == Handler.Routine;
    });
}

void TListenerManager::BeginUpdate() {
    ++FUpdateCount;
}

void TListenerManager::EndUpdate() {
    --FUpdateCount;
    if (FUpdateCount == 0)
        NotifyListeners();
}

void TListenerManager::NotifyListeners() {
    if (FUpdateCount != 0)
        return;
    // Handlers registered by a handler wait for the next notification. One that removes
    // registrations shortens the walk instead of letting it run past the end.
    const size_t Count = FListeners.size();
    for (size_t Index = 0; Index < std::min(Count, FListeners.size()); ++Index) {
        // A copy: a handler that registers another may move the array.
        const TNotifyEvent Handler = FListeners[Index];
        Handler.Invoke(Handler.Object, FOwner);
    }
}

IListenerManagerPtr NewListenerManager(TObject* Owner) {
    return std::make_shared<TListenerManager>(Owner);
}
