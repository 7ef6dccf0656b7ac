#pragma once

#include "Requests.h"

#include <wayland-server-core.h>

// A client's object that another object holds and forgets once the client destroys it.
class TResourceRef {
public:
    TResourceRef();
    ~TResourceRef();
    TResourceRef(const TResourceRef&) = delete;
    TResourceRef& operator=(const TResourceRef&) = delete;

    wl_resource* Get() const { return FResource; }
    void Reset(wl_resource* Resource = nullptr);

private:
    static void Gone(wl_listener* Listener, void* Resource);

    TListener<TResourceRef> FGone;
    wl_resource* FResource = nullptr;
};
