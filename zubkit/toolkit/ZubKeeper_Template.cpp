#include "zubkit/toolkit/ZubKeeper_Template.hpp"

// The markers are header-only; this file keeps the one-pair-per-class layout.
