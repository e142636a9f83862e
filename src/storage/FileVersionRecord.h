#pragma once

#include <cstdint>

// The program's fixed file version, as the build places it in a section of its own in the
// executable and GetFileVersionText reads it back. The numbers are stored in the byte order
// of the machine the executable was built for.

// The section's name; a macro because the section attribute takes a literal.
#define VO_FILE_VERSION_SECTION ".vo_version"

namespace vo {

constexpr std::uint32_t FileVersionSignature = 0xFEEF04BD;

struct FileVersionRecord {
    std::uint32_t signature;      // FileVersionSignature
    std::uint32_t fileVersionMS;  // major << 16 | minor
    std::uint32_t fileVersionLS;  // release << 16 | build
    std::uint32_t reserved;       // zero
};

// The record of version major.minor.release.build (each 0..65535).
constexpr FileVersionRecord makeFileVersionRecord(std::uint32_t major, std::uint32_t minor,
                                                  std::uint32_t release, std::uint32_t build) {
    return {FileVersionSignature, major << 16 | minor, release << 16 | build, 0};
}

}  // namespace vo
