/*
 * Keeps a destroy listener linked to the held resource, so that the reference empties itself when
 * the resource goes.
 */
#include "ResourceRef.h"

TResourceRef::TResourceRef() : FGone{{}, this} {
    FGone.Listener.notify = Gone;
    // A self-linked node lets Reset remove it unconditionally.
    wl_list_init(&FGone.Listener.link);
}

TResourceRef::~TResourceRef() {
    Reset();
}

void TResourceRef::Reset(wl_resource* Resource) {
    wl_list_remove(&FGone.Listener.link);
    wl_list_init(&FGone.Listener.link);
    FResource = Resource;
    if (Resource)
        wl_resource_add_destroy_listener(Resource, &FGone.Listener);
}

void TResourceRef::Gone(wl_listener* Listener, void*) {
    TListener<TResourceRef>::OwnerOf(Listener)->Reset();
}
