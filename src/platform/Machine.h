/*
 * Owns the emulated devices and wires them together; Con and Gfx stand before Kbd because its
 * Display is built from references to them.
 */
#pragma once

#include "platform/Console.h"
#include "platform/Graphics.h"
#include "platform/Host.h"
#include "platform/Keyboard.h"
#include "platform/System.h"

// The emulated PC the program runs on.
struct Machine {
    Machine(Host& host, const MachineSettings& settings)
        : Gfx(settings.Adapter), Kbd(host, Display{Con, Gfx}), Sys(settings) {}

    Console Con;
    Graphics Gfx;
    Keyboard Kbd;
    System Sys;

    Display Monitor() const { return Display{Con, Gfx}; }
};
