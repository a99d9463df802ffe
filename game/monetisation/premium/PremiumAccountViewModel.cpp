#include "game/monetisation/premium/PremiumAccountViewModel.h"
