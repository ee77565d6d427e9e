#pragma once

struct SDL_Window;

// Whether a window manager looks after the window's desktop. On a bare X server nobody
// answers a request for full screen, so the window has to cover the display itself.
bool WindowManagerRunning(SDL_Window* window);
