#pragma once

#include "hosts/common/HostOptions.h"
#include "platform/Host.h"

#include <filesystem>
#include <memory>

// The front end of the browser build: the page's canvas, keys and files.
std::unique_ptr<Host> MakeWebHost(const HostOptions& options);

// A printed screen opens in a new tab of the browser, ready for its own print.
void ShowPrintedScreen(const std::filesystem::path& path);

// Ends the page's program with the exit code. The page hears of its end only so: main's return
// is lost once a read has suspended it.
[[noreturn]] void EndPage(int code);
