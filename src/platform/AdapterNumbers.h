#pragma once

// The numbers by which detection reports an adapter and InitGraph starts its driver;
// detection reports NO_ADAPTER when it finds none.
inline constexpr int NO_ADAPTER = 0;
inline constexpr int CGA = 1;
inline constexpr int MCGA = 2;
inline constexpr int EGA = 3;
inline constexpr int EGA64 = 4;
inline constexpr int EGA_MONO = 5;
inline constexpr int IBM8514 = 6;
inline constexpr int HERCULES = 7;
inline constexpr int ATT400 = 8;
inline constexpr int VGA = 9;
inline constexpr int PC3270 = 10;

// "EGA/VGA" stands for two different sets of adapters.
// The family: adapters that can also run the CGA driver in its CGA and MCGA roles.
constexpr bool IsEgaVgaFamily(int adapter) {
    return adapter == EGA || adapter == EGA64 || adapter == EGA_MONO || adapter == IBM8514 ||
           adapter == VGA || adapter == PC3270;
}
// The adapters that the EGA/VGA driver itself drives.
constexpr bool IsEgaVgaDriver(int driver) {
    return driver == EGA || driver == EGA64 || driver == EGA_MONO || driver == VGA;
}
