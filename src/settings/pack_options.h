// The built-in phrase packs the learner has switched on, kept in packs.json beside
// settings.json; every pack is off unless chosen.
#pragma once

namespace dravelo {

struct PackOptions {
    // The expressions of levels A2 to B2, after the A1 catalog's.
    bool a2_b2 = false;

    bool operator==(const PackOptions&) const = default;
};

} // namespace dravelo
