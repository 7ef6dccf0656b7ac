#include "host/SingleInstance.h"

#include "host/ProductInfo.h"
#include "platform/controls/Application.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/MessageBox.h"

#include <exception>

namespace {

// 0 when this instance holds no mark.
HANDLE InstanceMutex = 0;

} // namespace

// A mark that cannot be made keeps nobody from running: the saver runs, and says why a second
// one may run beside it.
void CheckSingleInstance() {
    try {
        InstanceMutex = CreateMutexA(ProductName);
    } catch (const std::exception& Error) {
        WriteMessageToStandardError(ProductName, Error.what());
        return;
    }
    if (InstanceMutex)
        return;
    Application->ShowMainForm = false;
    Application->Terminate();
}

void ReleaseInstanceLock() {
    if (!InstanceMutex)
        return;
    CloseHandle(InstanceMutex);
    InstanceMutex = 0;
}
