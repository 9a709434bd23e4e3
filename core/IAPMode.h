// The offers the offer dialog can open with; the opener stores the mode on
// the menu shell just before creating the dialog.
#pragma once

enum class IAPMode { Ep2 = 2, RateDonkey = 9, NextEp = 12 };
