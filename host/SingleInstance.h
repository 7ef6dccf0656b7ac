#pragma once

#include "platform/system/InstanceLock.h"

// The mark of the running instance, held from start-up until ReleaseInstanceLock; 0 when none.
extern HANDLE InstanceMutex;

// Takes the instance mark; when another instance holds it, this one shows no window and its
// event loop ends as soon as it starts. Needs the application object.
void CheckSingleInstance();

// Gives the mark back; safe to call more than once.
void ReleaseInstanceLock();
