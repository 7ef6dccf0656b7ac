/*
 * Marks the running instance with a mutex named after the product; a start that finds the mark
 * terminates without its main form.
 */
#include "host/SingleInstance.h"

#include "host/ProductInfo.h"
#include "platform/controls/Application.h"

namespace {

// 0 when this instance holds no mark.
HANDLE InstanceMutex = 0;

} // namespace

void CheckSingleInstance() {
    if (const HANDLE Running = OpenMutexA(ProductName)) {
        CloseHandle(Running);
        Application->ShowMainForm = false;
        Application->Terminate();
        return;
    }
    InstanceMutex = CreateMutexA(ProductName);
}

void ReleaseInstanceLock() {
    if (!InstanceMutex)
        return;
    CloseHandle(InstanceMutex);
    // Cleared so that a second release does nothing.
    InstanceMutex = 0;
}
