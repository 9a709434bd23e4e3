// Every network adapter that sits on the ad service's object.
#pragma once

#include "ads/FacebookAdListener.h"
#include "ads/PlaceholderAdListeners.h"
#include "ads/UnityAdListener.h"
