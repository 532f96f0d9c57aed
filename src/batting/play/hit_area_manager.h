#pragma once

#include <optional>

#include "batting/rules/hitting_windows.h"
#include "engine/actor.h"
#include "engine/registry.h"
#include "player/config/static_json_data.h"

namespace tallowby {

/// Whether the area has limits for every ball type.
bool isComplete(const HITTINGAREA& area);

/// The hitting areas in force, one for each XP level, for the whole run.
class HitAreaManager : public Behaviour, public Singleton<HitAreaManager> {
public:
    explicit HitAreaManager(Node& node);

    /// The remote configuration's own list, so an edit applies from the next delivery.
    std::vector<HITTINGAREA>& hittingAreas();
    /// Replaces that list until the next configuration arrives.
    void setHitAreaSetting(HITAREASETTING setting) { tuned_ = std::move(setting); }

    /// Area 0 serves every level beyond the list. The packaged areas stand in for an unusable one.
    WindowLimits limitsFor(int level, int ballType);
    WindowLimits limitsForPlayer(int ballType);

private:
    void OnReceivedJsonData() { tuned_.reset(); }

    std::optional<HITAREASETTING> tuned_;
    std::vector<HITTINGAREA> packaged_ = StaticJsonData::packaged().HITTING_AREAS;
};

}  // namespace tallowby
