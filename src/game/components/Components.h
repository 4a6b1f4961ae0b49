// The entities together with the records of all their kinds.
#pragma once

#include "game/components/AddressablesAsset.h"
#include "game/components/Building.h"
#include "game/components/BuildingRecords.h"
#include "game/components/Entities.h"
#include "game/components/FeedbackRecords.h"
#include "game/components/LevelRecords.h"
#include "game/components/UnitRecords.h"
