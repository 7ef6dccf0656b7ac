#include "host/SingleInstance.h"

#include "host/ProductInfo.h"
#include "platform/controls/Application.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/MessageBox.h"

#include <exception>

namespace {

// 0 when this instance holds no mark.
HANDLE InstanceMutex = 0;

// Whether this instance may run: it holds the mark, or the mark cannot be made, which keeps
// nobody from running: the saver runs, and says why a second one may run beside it.
bool TakeMark() {
    try {
        InstanceMutex = CreateMutexA(ProductName);
    } catch (const std::exception& Error) {
        WriteMessageToStandardError(ProductName, Error.what());
        return true;
    }
    return InstanceMutex != 0;
}

} // namespace

void CheckSingleInstance() {
    if (TakeMark())
        return;
    Application->ShowMainForm = false;
    Application->Terminate();
}

void ReleaseInstanceLock() {
    if (!InstanceMutex)
        return;
    CloseHandle(InstanceMutex);
    // Cleared so that a second release does nothing.
    InstanceMutex = 0;
}

void RetakeInstanceLock() {
    if (!InstanceMutex)
        TakeMark();
}
