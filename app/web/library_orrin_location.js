// Where the device is, from the browser's geolocation: asked once, with the player's permission.
// A refusal, a time-out or a browser without it leaves the game as a device without a location.
var LibraryOrrinLocation = {
  orrin_location_ask: function() {
    if (!navigator.geolocation) {
      console.info('Location: the browser has none');
      return;
    }
    navigator.geolocation.getCurrentPosition(function(position) {
      Module['_orrin_location_found'](position.coords.latitude, position.coords.longitude);
    }, function(error) {
      console.info('Location: not known (' + (error && error.message ? error.message : 'refused') + ')');
    }, {enableHighAccuracy: false, timeout: 30000, maximumAge: 600000});
  },
};

mergeInto(LibraryManager.library, LibraryOrrinLocation);
