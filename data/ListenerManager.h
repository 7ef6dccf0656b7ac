/*
 * Holds one object's handlers in registration order beside a count of open updates; notifying
 * walks the list only while that count is 0, and the EndUpdate that returns it to 0 starts the
 * walk itself.
 */
#pragma once

#include "data/ListenerDef.h"
#include "data/ObjectBase.h"

#include <cstdint>
#include <vector>

// The change-handler registry of one object (see IListenerManager). Single-threaded.
class TListenerManager : public IListenerManager {
public:
    explicit TListenerManager(TObject* Owner);

    void AddListener(const TNotifyEvent& Handler) override;
    void RemoveListener(const TNotifyEvent& Handler) override;
    void BeginUpdate() override;
    void EndUpdate() override;
    void NotifyListeners() override;

private:
    // Only passed on to the handlers as the sender, never dereferenced or freed here.
    TObject* FOwner;
    // Depth of nested batches: two BeginUpdate calls make it 2, and only the second EndUpdate
    // notifies. Calls must pair, because -1 would silence NotifyListeners just as a positive count
    // does.
    int32_t FUpdateCount = 0;
    // Registration order is call order. Handlers may change this list during a walk, so the walk
    // uses indexes and copies rather than iterators.
    std::vector<TNotifyEvent> FListeners;
};
