// Pre-run code of the web build's headless player under node: the host's folders are mounted
// at their own paths and the working directory is the host's, so that script, content and
// fixture paths mean what they mean to the native player. The embedded content stays at
// /content (the player's default), and the program's own /dev and /proc stay its own.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var fs = require('fs');
  var own = { dev: true, proc: true, sys: true, content: true };
  fs.readdirSync('/').forEach(function (name) {
    if (own[name]) return;
    var path = '/' + name;
    try {
      if (!fs.statSync(path).isDirectory()) return;
    } catch (e) {
      return;
    }
    if (!FS.analyzePath(path).exists) FS.mkdir(path);
    FS.mount(NODEFS, { root: path }, path);
  });
  FS.chdir(process.cwd());
});
