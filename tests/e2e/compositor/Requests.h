#pragma once

#include <wayland-server-core.h>

#include <cstdint>

// What the handlers of the compositor's interfaces share.

// The request of many interfaces that ends the object.
inline void DestroyResource(wl_client*, wl_resource* Resource) {
    wl_resource_destroy(Resource);
}

// A request whose effect the tests never look at.
template <typename... TArguments> void Ignore(wl_client*, wl_resource*, TArguments...) {}

// A client's new object with its handlers; nullptr, the client told, when there is no memory.
template <typename TImplementation>
wl_resource* NewResource(wl_client* Client, const wl_interface& Interface, uint32_t Version,
                         uint32_t Id, const TImplementation& Implementation, void* Data = nullptr,
                         wl_resource_destroy_func_t Destroyed = nullptr) {
    wl_resource* Resource = wl_resource_create(Client, &Interface, static_cast<int>(Version), Id);
    if (!Resource) {
        wl_client_post_no_memory(Client);
        return nullptr;
    }
    wl_resource_set_implementation(Resource, &Implementation, Data, Destroyed);
    return Resource;
}

// An object that a request made, of the version of the object that made it.
template <typename TImplementation>
wl_resource* NewResourceOf(wl_resource* Maker, const wl_interface& Interface, uint32_t Id,
                           const TImplementation& Implementation, void* Data = nullptr,
                           wl_resource_destroy_func_t Destroyed = nullptr) {
    return NewResource(wl_resource_get_client(Maker), Interface,
                       static_cast<uint32_t>(wl_resource_get_version(Maker)), Id, Implementation,
                       Data, Destroyed);
}

// A libwayland listener that knows the object it belongs to: the listener comes first in this
// standard-layout struct, so that its notification finds the owner.
template <typename TOwner> struct TListener {
    wl_listener Listener;
    TOwner* Owner;

    static TOwner* OwnerOf(wl_listener* Listener) {
        return reinterpret_cast<TListener*>(Listener)->Owner;
    }
};
