#pragma once

namespace ardulen {

class Runtime;
class UserInterface;

// What every logic class needs from its surroundings: time, events and the user.
struct Services {
    Runtime& rt;
    UserInterface& ui;
};

} // namespace ardulen
