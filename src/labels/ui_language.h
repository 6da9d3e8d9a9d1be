// The language of the interface.
#pragma once

namespace dravelo {

enum class UILanguage { Spanish, English };

} // namespace dravelo
