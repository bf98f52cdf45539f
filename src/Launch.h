#pragma once

class Lifecycle;

// The library's entry: plugs the screens into the rules and answers the application, which lives for the process.
// The host then drives it, with an engine running.
Lifecycle& launchGame();
