// The headless host opened for the widget tests (see HostEnvironment.cpp).
#pragma once

namespace eng {
class Host;
}

eng::Host& testHost();
