// Pre-run code of the node build of the headless player: the host's files are mounted at /host
// and the working directory is the host's, so that script, content and store paths given
// relative to it mean what they mean to the native player. The embedded content stays at
// /content, the player's default.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/host');
  FS.mount(NODEFS, { root: '/' }, '/host');
  FS.chdir('/host' + process.cwd());
});
