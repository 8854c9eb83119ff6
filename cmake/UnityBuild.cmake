# Unity builds: a target's sources compiled several to a unit. With the common headers already
# precompiled, most of what is left of a source's compiling is the code it instantiates and
# optimises from the headers it shares with its neighbours (the scene's templates, the standard
# library's containers, the JSON reader): a unit of several files does that once. Files whose
# anonymous helpers share a name with another file's are compiled alone
# (SKIP_UNITY_BUILD_INCLUSION, named where the target is defined). -DESCAPE_UNITY=OFF compiles
# every file alone, as a developer changing one file may prefer.
option(ESCAPE_UNITY "Compile the sources several to a unit" ON)

# Turns the unity build on for a target, BATCH sources to a unit.
function(escape_unity target batch)
  if(ESCAPE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()
