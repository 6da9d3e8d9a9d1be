// The files of assets/, compiled into the executable at build time.
#pragma once

#include <string_view>

namespace dravelo::assets {
extern const std::string_view catalog_json;
}
