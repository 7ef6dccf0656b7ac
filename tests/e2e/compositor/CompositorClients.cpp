/*
 * Tracks each connection through libwayland listeners: Connected adds an entry to FClients, and
 * Gone removes it when the client is destroyed, whatever ended it. The protocol logger watches
 * requests on wl_display and may put one client's number in FDue, but the drop itself waits for a
 * call to DropDue. Drop ends a client at once, and its entry then leaves through Gone.
 */
#include "CompositorClients.h"

#include "Report.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

std::string ClientText(int Number) {
    return "client " + std::to_string(Number);
}

} // namespace

TCompositorClients::TCompositorClients(wl_display* Display, int DropAfterFirstRoundtrip)
    : FConnected{{}, this}, FLogger(wl_display_add_protocol_logger(Display, Logged, this)),
      FDropAfterFirstRoundtrip(DropAfterFirstRoundtrip) {
    FConnected.Listener.notify = Connected;
    wl_display_add_client_created_listener(Display, &FConnected.Listener);
}

// Unlinks its listeners, so that clients which outlive this object do not notify freed memory.
TCompositorClients::~TCompositorClients() {
    wl_protocol_logger_destroy(FLogger);
    wl_list_remove(&FConnected.Listener.link);
    for (const std::unique_ptr<TClient>& Client : FClients)
        wl_list_remove(&Client->Gone.Listener.link);
}

bool TCompositorClients::Drop(int Number) {
    const auto Found = std::find_if(
        FClients.begin(), FClients.end(),
        [Number](const std::unique_ptr<TClient>& Client) { return Client->Number == Number; });
    if (Found == FClients.end())
        return false;
    // Reported before the destroy, which runs Gone: the lines read dropped, then gone, and Found
    // is invalid afterwards.
    Report(ClientText(Number) + " dropped");
    wl_client_destroy((*Found)->Client);
    return true;
}

void TCompositorClients::DropDue() {
    // A number whose client has already gone matches no entry, and Drop just returns false.
    for (int Number : std::exchange(FDue, {}))
        Drop(Number);
}

void TCompositorClients::Connected(wl_listener* Listener, void* Client) {
    TCompositorClients* Self = TListener<TCompositorClients>::OwnerOf(Listener);
    auto Entry = std::make_unique<TClient>(
        TClient{++Self->FConnections, static_cast<wl_client*>(Client), {{}, nullptr}, Self});
    // The owner can be set only once the entry has its heap address. libwayland links the listener
    // inside it, so the entry must not move when the vector grows.
    Entry->Gone.Owner = Entry.get();
    Entry->Gone.Listener.notify = Gone;
    wl_client_add_destroy_listener(Entry->Client, &Entry->Gone.Listener);
    Report(ClientText(Entry->Number) + " connected");
    Self->FClients.push_back(std::move(Entry));
}

void TCompositorClients::Gone(wl_listener* Listener, void*) {
    TClient* Client = TListener<TClient>::OwnerOf(Listener);
    Report(ClientText(Client->Number) + " gone");
    std::erase_if(Client->Clients->FClients, [Client](const std::unique_ptr<TClient>& Entry) {
        return Entry.get() == Client;
    });
}

void TCompositorClients::Logged(void* Data, wl_protocol_logger_type Direction,
                                const wl_protocol_logger_message* Message) {
    if (Direction == WL_PROTOCOL_LOGGER_REQUEST &&
        std::strcmp(wl_resource_get_class(Message->resource), "wl_display") == 0)
        static_cast<TCompositorClients*>(Data)->DisplayRequest(
            wl_resource_get_client(Message->resource), Message->message->name);
}

// A roundtrip is a sync, answered at once.
void TCompositorClients::DisplayRequest(wl_client* Client, const char* Request) {
    const TClient* Found = Find(Client);
    if (!Found || Found->Number != FDropAfterFirstRoundtrip)
        return;
    // With 2 given, client 2's get_registry sets the flag and its next sync queues 2. The reset to
    // 0 then matches no client, as numbers start at 1.
    if (std::strcmp(Request, "get_registry") == 0) {
        FAskedForGlobals = true;
    } else if (std::strcmp(Request, "sync") == 0 && FAskedForGlobals) {
        // Only queued, since the sync is still being handled.
        FDue.push_back(Found->Number);
        FDropAfterFirstRoundtrip = 0;
    }
}

TCompositorClients::TClient* TCompositorClients::Find(wl_client* Client) const {
    const auto Found = std::find_if(
        FClients.begin(), FClients.end(),
        [Client](const std::unique_ptr<TClient>& Entry) { return Entry->Client == Client; });
    return Found == FClients.end() ? nullptr : Found->get();
}
