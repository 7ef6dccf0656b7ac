/*
 * Pins down in which order a listener registry calls its handlers, how update batches hold
 * notifications back and what removal matches. Most tests register handlers of small views that
 * append to one shared log, so a single string comparison shows which ran, in what order and with
 * the right sender. The batching cases count calls instead, driven by a string of steps. The last
 * tests change the registry or throw from inside a handler, while the walk over the registrations
 * is under way.
 */
#include "data/ListenerDef.h"

#include "data/ObjectBase.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Adds nothing to TObject; the tests need only its address, to compare with the sender.
class TOwner : public TObject {};

// A view that logs each call of its handlers as its name, the routine and whether the sender was
// the owner.
class TView {
public:
    // Log and owner are kept by reference and pointer, so both must outlive the view.
    TView(std::string Name, std::string& Log, TObject* Owner)
        : FName(std::move(Name)), FLog(Log), FOwner(Owner) {}

    void ListChanged(TObject* Sender) { Record("changed", Sender); }
    void ListRedrawn(TObject* Sender) { Record("redrawn", Sender); }

    // Each call makes a new event value, so a removal has to match by what the event holds, not by
    // identity.
    TNotifyEvent Changed() { return MakeNotifyEvent<&TView::ListChanged>(this); }
    TNotifyEvent Redrawn() { return MakeNotifyEvent<&TView::ListRedrawn>(this); }

private:
    std::string FName;
    std::string& FLog;
    TObject* FOwner;

    void Record(const char* Routine, TObject* Sender) {
        // Each entry ends in a space, as in "A.changed ". A wrong sender adds text that makes the
        // comparison fail.
        FLog += FName + "." + Routine + (Sender == FOwner ? "" : "(wrong sender)") + " ";
    }
};

class ListenerManagerTest : public testing::Test {
protected:
    // Owner and Log stand before the members that are built from them.
    TOwner Owner;
    std::string Log;
    IListenerManagerPtr Listeners = NewListenerManager(&Owner);
    TView A{"A", Log, &Owner};
    TView B{"B", Log, &Owner};
};

TEST_F(ListenerManagerTest, CallsHandlersInRegistrationOrderWithTheOwnerAsSender) {
    Listeners->AddListener(B.Redrawn());
    Listeners->AddListener(A.Changed());
    Listeners->NotifyListeners();
    EXPECT_EQ(Log, "B.redrawn A.changed ");
}

TEST_F(ListenerManagerTest, WithoutHandlersNotifyingDoesNothing) {
    Listeners->NotifyListeners();
    Listeners->BeginUpdate();
    Listeners->EndUpdate();
    EXPECT_EQ(Log, "");
}

// Each step: B = BeginUpdate, E = EndUpdate, N = NotifyListeners.
struct BracketCase {
    const char* Steps;
    // Calls expected in total once all steps have run.
    int Notifications;
};

void PrintTo(const BracketCase& Case, std::ostream* Out) {
    *Out << '"' << Case.Steps << '"';
}

class ListenerBracketing : public ListenerManagerTest,
                           public testing::WithParamInterface<BracketCase> {};

class TCounter {
public:
    int Calls = 0;
    void ListChanged(TObject*) { ++Calls; }
};

// The cases fit a depth that B raises and E lowers. N calls handlers only at depth 0, and E does
// so when it brings the depth back to 0, even if nothing was notified in between: "BE" gives 1,
// and "BNNE" also 1, since the inner calls are dropped. In "EBBE" the depth runs -1, 0, 1, 0, so
// only the last E notifies.
TEST_P(ListenerBracketing, NotifiesOnlyOutsideBatches) {
    TCounter Counter;
    Listeners->AddListener(MakeNotifyEvent<&TCounter::ListChanged>(&Counter));
    for (const char* Step = GetParam().Steps; *Step != '\0'; ++Step) {
        if (*Step == 'B')
            Listeners->BeginUpdate();
        else if (*Step == 'E')
            Listeners->EndUpdate();
        else
            Listeners->NotifyListeners();
    }
    EXPECT_EQ(Counter.Calls, GetParam().Notifications);
}

// The step strings double as test names, so each may appear only once.
INSTANTIATE_TEST_SUITE_P(
    Steps, ListenerBracketing,
    testing::Values(BracketCase{"N", 1}, BracketCase{"NN", 2}, BracketCase{"BN", 0},
                    BracketCase{"BE", 1}, BracketCase{"BNNE", 1}, BracketCase{"BBNE", 0},
                    BracketCase{"BBNEE", 1}, BracketCase{"BBEBEE", 1},
                    // an unmatched EndUpdate silences the registry until it is balanced again
                    BracketCase{"EN", 0}, BracketCase{"ENBN", 1}, BracketCase{"EBBE", 1},
                    BracketCase{"EEBE", 0}),
    [](const testing::TestParamInfo<BracketCase>& Info) { return Info.param.Steps; });

TEST_F(ListenerManagerTest, AHandlerRegisteredTwiceRunsTwiceAndOneRemovalTakesBoth) {
    Listeners->AddListener(A.Changed());
    Listeners->AddListener(B.Redrawn());
    Listeners->AddListener(A.Changed());
    Listeners->NotifyListeners();
    EXPECT_EQ(Log, "A.changed B.redrawn A.changed ");

    Log.clear();
    // One call removes every match, not just the first, so registrations are not counted against
    // removals.
    Listeners->RemoveListener(A.Changed());
    Listeners->NotifyListeners();
    EXPECT_EQ(Log, "B.redrawn ");
}

// A.Changed() goes too, since both events name TView::ListChanged. Two views of one class
// therefore cannot be removed separately by the same routine.
TEST_F(ListenerManagerTest, RemovalComparesTheRoutineNotTheObject) {
    Listeners->AddListener(A.Changed());
    Listeners->AddListener(A.Redrawn());
    Listeners->AddListener(B.Changed());
    Listeners->RemoveListener(B.Changed());
    Listeners->NotifyListeners();
    EXPECT_EQ(Log, "A.redrawn ");
}

TEST_F(ListenerManagerTest, RemovingAnUnregisteredHandlerChangesNothing) {
    Listeners->AddListener(A.Changed());
    // It must be another routine than the registered one; B.Changed() would remove A's handler.
    Listeners->RemoveListener(B.Redrawn());
    Listeners->NotifyListeners();
    EXPECT_EQ(Log, "A.changed ");
}

// Registers B's handler whenever it is called.
class TRegisteringView {
public:
    TRegisteringView(IListenerManager& Listeners, TView& Other)
        : FListeners(Listeners), FOther(Other) {}
    // Adds one more registration at each call, duplicates included.
    void ListChanged(TObject*) { FListeners.AddListener(FOther.Changed()); }

private:
    IListenerManager& FListeners;
    TView& FOther;
};

// A walk covers only the handlers registered when it began. The second one calls B once, although
// a second registration of B is added during it.
TEST_F(ListenerManagerTest, HandlersRegisteredDuringANotificationWaitForTheNext) {
    TRegisteringView Registering(*Listeners, B);
    Listeners->AddListener(MakeNotifyEvent<&TRegisteringView::ListChanged>(&Registering));
    Listeners->NotifyListeners();
    EXPECT_EQ(Log, "");
    Listeners->NotifyListeners();
    EXPECT_EQ(Log, "B.changed ");
}

// Removes B's handler whenever it is called, which the program never does; the walk must stay
// within the registrations that are left.
class TRemovingView {
public:
    TRemovingView(IListenerManager& Listeners, TView& Other)
        : FListeners(Listeners), FOther(Other) {}
    void ListChanged(TObject*) { FListeners.RemoveListener(FOther.Changed()); }

private:
    IListenerManager& FListeners;
    TView& FOther;
};

// The first handler takes away both registrations of B, leaving one of three. The walk must notice
// the shorter list before it moves on to the second position.
TEST_F(ListenerManagerTest, AHandlerThatRemovesOthersEndsTheWalkEarly) {
    TRemovingView Removing(*Listeners, B);
    Listeners->AddListener(MakeNotifyEvent<&TRemovingView::ListChanged>(&Removing));
    Listeners->AddListener(B.Changed());
    Listeners->AddListener(B.Changed());
    Listeners->NotifyListeners();
    EXPECT_EQ(Log, "");
}

class TFailingView {
public:
    void ListChanged(TObject*) { throw std::runtime_error("view failed"); }
};

// B stands after the failing handler and is not reached. EndUpdate notifies when it closes the
// batch, so the same error comes out of it.
TEST_F(ListenerManagerTest, AFailingHandlerStopsTheWalkAndTheErrorReachesTheCaller) {
    TFailingView Failing;
    Listeners->AddListener(A.Changed());
    Listeners->AddListener(MakeNotifyEvent<&TFailingView::ListChanged>(&Failing));
    Listeners->AddListener(B.Changed());

    EXPECT_THROW(Listeners->NotifyListeners(), std::runtime_error);
    EXPECT_EQ(Log, "A.changed ");

    Log.clear();
    Listeners->BeginUpdate();
    EXPECT_THROW(Listeners->EndUpdate(), std::runtime_error);
    EXPECT_EQ(Log, "A.changed ");

    // The batch is closed all the same: the next notification goes out.
    Log.clear();
    Listeners->RemoveListener(MakeNotifyEvent<&TFailingView::ListChanged>(&Failing));
    Listeners->NotifyListeners();
    EXPECT_EQ(Log, "A.changed B.changed ");
}

} // namespace
