#include "zubkit/toolkit/MouseButtonTimescaleChanger.hpp"

// No behaviour: kept so that scenes that carry the component still build.
