/*
 * Starts the browser program with a content folder fixed at compile time.
 */
#include "apps/web/WebApp.h"

int main() {
  return web::RunWeb(ESCAPE_CONTENT_DIR);
}
