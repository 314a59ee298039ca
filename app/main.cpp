// Entry point of the application library, run by the engine.
extern "C" __attribute__((visibility("default"))) int kr_app_main(int argc, const char** argv) {
  (void)argc;
  (void)argv;
  return 0;
}
