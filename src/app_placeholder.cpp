// Keeps the app library non-empty while its folders fill up.
namespace movrelta_app { int placeholder = 0; }
