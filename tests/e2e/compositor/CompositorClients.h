#pragma once

#include "Requests.h"

#include <wayland-server-core.h>

#include <memory>
#include <vector>

// The compositor's clients, numbered from 1 in the order they connect, each connection and end
// told. A client is dropped on command, or right after the first roundtrip in which it asked for
// the globals: it has learnt what the compositor offers, and what it asks for next finds the
// connection gone.
class TCompositorClients {
public:
    // DropAfterFirstRoundtrip: the number of the client dropped then; 0 for none.
    TCompositorClients(wl_display* Display, int DropAfterFirstRoundtrip);
    ~TCompositorClients();
    TCompositorClients(const TCompositorClients&) = delete;
    TCompositorClients& operator=(const TCompositorClients&) = delete;

    // Ends the connection of the client of that number; false when there is none.
    bool Drop(int Number);
    // Drops those whose time has come. Called once what they were sent has gone out, so that
    // they get all of it before the end.
    void DropDue();

private:
    struct TClient {
        int Number;
        wl_client* Client;
        TListener<TClient> Gone;
        TCompositorClients* Clients;
    };

    static void Connected(wl_listener* Listener, void* Client);
    static void Gone(wl_listener* Listener, void* Client);
    static void Logged(void* Data, wl_protocol_logger_type Direction,
                       const wl_protocol_logger_message* Message);
    void DisplayRequest(wl_client* Client, const char* Request);
    TClient* Find(wl_client* Client) const;

    TListener<TCompositorClients> FConnected;
    wl_protocol_logger* FLogger;
    std::vector<std::unique_ptr<TClient>> FClients;
    int FConnections = 0;
    int FDropAfterFirstRoundtrip;
    bool FAskedForGlobals = false;
    std::vector<int> FDue;
};
