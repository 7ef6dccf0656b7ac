#pragma once

#include "platform/system/InstanceLock.h"

// Takes the mark of the running instance, held from start-up until ReleaseInstanceLock; when
// another instance holds it, this one shows no window and its event loop ends as soon as it starts.
// A mark that cannot be made is named on standard error, and this instance runs. Needs the
// application object.
void CheckSingleInstance();

// Gives the mark back; safe to call more than once.
void ReleaseInstanceLock();

// Takes the mark again after ReleaseInstanceLock let another instance run meanwhile; while one
// still holds it, this instance goes on without.
void RetakeInstanceLock();
