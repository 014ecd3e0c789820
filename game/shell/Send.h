/*
 * Gives the shared bus static entry points, so callers need no instance. Each call forwards to
 * BaseSend, which runs the handlers before SendMsg returns. Handlers hold a plain pointer to their
 * owner, so an owner must unregister before it is destroyed.
 */
#pragma once
#include "shell/BaseSend.h"
#include "shell/SendType.h"

// The game's message bus, keyed by SendType.
class Send : public BaseSend<SendType, Send> {
  public:
    static void RegisterMsg(SendType type, const BroadcastCallBack& callback) {
        Instance().Register(type, callback);
    }
    static void UnregisterMsg(SendType type, const BroadcastCallBack& callback) {
        Instance().Unregister(type, callback);
    }
    static void SendMsg(SendType type, const Args& args = Args::Empty()) {
        Instance().Post(type, args);
    }

    // Shorthands for the usual case of a method of `owner`.
    template <typename T>
    static void RegisterMsg(SendType type, T* owner, void (T::*method)(const Args&)) {
        RegisterMsg(type, BroadcastCallBack::Bind(owner, method));
    }
    template <typename T>
    static void UnregisterMsg(SendType type, T* owner, void (T::*method)(const Args&)) {
        // The handler built here equals the registered one because owner, type and method match,
        // so callers need not keep the original.
        UnregisterMsg(type, BroadcastCallBack::Bind(owner, method));
    }
};
