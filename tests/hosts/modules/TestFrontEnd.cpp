// A module that says it is a front end (TEST_FRONT_END_IDENTITY) and whose entry starts none:
// what the loader must refuse in one line rather than crash on.
#include "hosts/common/FrontEndEntry.h"

const char TravesiFrontEndIdentity[] = TEST_FRONT_END_IDENTITY;

Host* TravesiMakeFrontEnd(const HostOptions&) {
    return nullptr;
}
