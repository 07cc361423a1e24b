// The sign-in form's inputs, laid over the canvas fields the module places them on. They are
// clear (the canvas draws the text or the dots) and 16 px, so a phone neither zooms nor scrolls
// when its keyboard opens. Keys typed in them stay theirs: the game's own keys listen on window.
var LibraryOrrinFields = {
  $orrinFields: {
    inputs: [],
    style: 'position:fixed;margin:0;padding:0 4px;border:0;outline:none;background:transparent;' +
           'color:transparent;caret-color:transparent;font-size:16px;box-sizing:border-box;z-index:2;',
    submit: function() {
      orrinFields.inputs.forEach(function(input) { input.blur(); });
      Module['_orrin_fields_submitted']();
    },
    make: function(form, index, type, autocomplete, label) {
      var input = document.createElement('input');
      input.type = type;
      input.name = type === 'password' ? 'password' : 'email';
      input.autocomplete = autocomplete;
      input.setAttribute('aria-label', label);
      input.spellcheck = false;
      input.autocapitalize = 'off';
      input.style.cssText = orrinFields.style + 'display:none;';
      input.addEventListener('input', function() {
        var text = stringToNewUTF8(input.value);
        Module['_orrin_fields_changed'](index, text);
        _free(text);
      });
      input.addEventListener('focus', function() { Module['_orrin_fields_focused'](index, 1); });
      input.addEventListener('blur', function() { Module['_orrin_fields_focused'](index, 0); });
      ['keydown', 'keyup', 'keypress', 'paste'].forEach(function(type) {
        input.addEventListener(type, function(event) { event.stopPropagation(); });
      });
      // Enter, or a phone keyboard's Go, sends the form (once: the browser's own submit is kept back).
      input.addEventListener('keydown', function(event) {
        if (event.key !== 'Enter' || event.isComposing) return;
        event.preventDefault();
        orrinFields.submit();
      });
      form.appendChild(input);
      return input;
    },
  },

  orrin_fields_open__deps: ['$orrinFields', '$stringToNewUTF8', 'free'],
  orrin_fields_open: function() {
    var form = document.createElement('form');
    form.id = 'sign-in';
    form.autocomplete = 'on';
    form.setAttribute('novalidate', '');
    orrinFields.inputs = [
      orrinFields.make(form, 0, 'email', 'username', 'Email'),
      orrinFields.make(form, 1, 'password', 'current-password', 'Password'),
    ];
    // A submit some other way (a password manager's) sends it too, and the page stays where it is.
    form.addEventListener('submit', function(event) {
      event.preventDefault();
      orrinFields.submit();
    });
    var submit = document.createElement('input');
    submit.type = 'submit';
    submit.hidden = true;
    form.appendChild(submit);
    document.body.appendChild(form);
  },

  orrin_fields_place__deps: ['$orrinFields'],
  orrin_fields_place: function(index, shown, x, y, width, height, text) {
    var input = orrinFields.inputs[index];
    if (!input) return;
    if (!shown) {
      if (input.style.display !== 'none') {
        input.blur();
        input.value = '';
        input.style.display = 'none';
      }
      return;
    }
    if (text) input.value = UTF8ToString(text);
    input.style.display = 'block';
    input.style.left = x + 'px';
    input.style.top = y + 'px';
    input.style.width = width + 'px';
    input.style.height = height + 'px';
  },
};

mergeInto(LibraryManager.library, LibraryOrrinFields);
