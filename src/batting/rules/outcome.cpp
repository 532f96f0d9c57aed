/*
 * Turns the contact that ended a delivery into a scorebook entry, either a wicket without runs or
 * the runs scored.
 */
#include "batting/rules/outcome.h"

namespace tallowby {

int runsOf(Contact contact) {
    switch (contact) {
        case Contact::One: return 1;
        case Contact::Two: return 2;
        case Contact::Three: return 3;
        case Contact::Four: return 4;
        case Contact::Six: return 6;
        // A missed ball ends here, so outcomeOf books it as "0" with no wicket.
        default: return 0;
    }
}

Outcome outcomeOf(Contact contact, int ballNumber) {
    if (contact == Contact::Stumps || contact == Contact::Hand) {
        const Dismissal how = contact == Contact::Hand ? Dismissal::Caught : Dismissal::Bowled;
        return {.Balls = ballNumber, .typeBall = "W", .wickets = 1, .CaughtOut = how};
    }
    const int runs = runsOf(contact);
    return {.Balls = ballNumber, .typeBall = std::to_string(runs), .score = runs};
}

}  // namespace tallowby
