#include "app/stand_ins/desktop_services.h"

#include "frame/persistent_objects.h"

namespace tallowby {

DesktopServices::DesktopServices(Node& node)
    : Behaviour(node),
      accounts_(node.attach<TestAccounts>()),
      adPlayer_(node.attach<TestAdPlayer>()),
      shareSheet_(node.attach<DesktopShareSheet>()) {
    listen(app().idled, [this] { notifications_.showThoseDue(); });
}

void ensureDesktopServices() {
    // createManagers comes here on every menu visit, so an existing set is kept.
    if (OutsideServices::find()) return;
    const Place onTop{.stretch = stretch::kBoth, .layer = persistent_layer::kOutsideServices};
    app().scenes().persistent().add(onTop).attach<DesktopServices>();
}

}  // namespace tallowby
